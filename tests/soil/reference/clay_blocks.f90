! Reference for the printed p-y curves of the clay criteria: computes, by the formulas of each
! criterion, the curve of a pile 12 in wide at 24 in below the ground line in a uniform first
! layer, and writes each block with the criterion's layouts: output report lines to unit 1
! (clay_blocks_report.txt) and plot output lines to unit 2 (clay_blocks_plot.txt).
!   block 1: soft clay, static      (c = 2, gamma = 0.036, E50 = 0.02)
!   block 2: stiff clay below the water table, static  (c = 10, gamma = 0.04, E50 = 0.005, k = 500)
!   block 3: the same, cyclic
!   block 4: stiff clay above the water table, static  (c = 10, gamma = 0.04, E50 = 0.005)
!   block 5: soft clay, cyclic      (as block 1; 24 in lies above the critical depth)
!   block 6: stiff clay above the water table, cyclic, 100 cycles  (as block 4)
!   block 7: stiff clay above the water table with initial k, static  (as block 4, k = 20)
program clay_blocks
  implicit none
  double precision :: z, b, c, g, e50, k, pu, y50, y(17), p, pc, es0, as, ac, yp, a, pct, pcd
  double precision :: xr, cyc, stretch, span
  integer :: i
  character(len=2) :: lu
  character(len=3) :: fu
  lu = 'IN'
  fu = 'LBS'
  open(1, file='clay_blocks_report.txt', status='replace')
  open(2, file='clay_blocks_plot.txt', status='replace')
  z = 24.0d0
  b = 12.0d0

  ! Block 1: soft clay, static.
  call soft_clay_setup()
  do i = 1, 17
    if (y(i) <= 8.0d0*y50) then
      p = 0.5d0*pu*(y(i)/y50)**(1.0d0/3.0d0)
    else
      p = pu
    end if
    write(1, "(1X,20X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do

  ! Blocks 2 and 3: stiff clay below the water table (AS at zz/b = 2 is 0.55, AC is 0.3).
  c = 10.0d0
  g = 0.04d0
  e50 = 0.005d0
  k = 500.0d0
  pct = 2.0d0*c*b + g*b*z + 2.83*c*z
  pcd = 11.0d0*c*b
  pc = min(pct, pcd)
  es0 = k*z
  y50 = e50*b
  as = 0.55
  ac = 0.3
  yp = 4.1*ac*y50
  ! static
  a = as
  do i = 1, 13
    y(i) = (i-1)*0.5d0*a*y50
  end do
  y(14) = 10.0d0*a*y50
  y(15) = 14.0d0*a*y50
  y(16) = 18.0d0*a*y50
  y(17) = 200.0d0*a*y50
  call stiff_heading()
  do i = 1, 17
    if (y(i) <= a*y50) then
      p = 0.5d0*pc*sqrt(y(i)/y50)
    else if (y(i) <= 6.0d0*a*y50) then
      p = 0.5d0*pc*sqrt(y(i)/y50) - 0.055*pc*((y(i) - a*y50)/(a*y50))**1.25d0
    else if (y(i) <= 18.0d0*a*y50) then
      p = 0.5d0*pc*sqrt(6.0d0*a) - 0.411*pc - (0.0625d0*pc/y50)*(y(i) - 6.0d0*a*y50)
    else
      p = 0.5d0*pc*sqrt(6.0d0*a) - 0.411*pc - 0.75d0*pc*a
    end if
    p = min(p, es0*y(i))
    write(1, "(21X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do
  ! cyclic
  do i = 1, 13
    y(i) = dble(i-1)*0.05*yp
  end do
  y(14) = 1.0d0*yp
  y(15) = 1.4*yp
  y(16) = 1.8*yp
  y(17) = 20.0d0*yp
  call stiff_heading()
  do i = 1, 17
    if (y(i) <= 0.6*yp) then
      p = ac*pc*(1.0d0 - abs((y(i) - 0.45*yp)/(0.45*yp))**2.5d0)
    else if (y(i) <= 1.8*yp) then
      p = 0.936*ac*pc - (0.085*pc/y50)*(y(i) - 0.6*yp)
    else
      p = 0.936*ac*pc - (0.102*pc/y50)*yp
    end if
    p = min(p, es0*y(i))
    write(1, "(21X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do

  ! Block 4: stiff clay above the water table, static.
  pu = min(3.0d0*c*b + g*b*z + 0.5d0*c*z, 9.0d0*c*b)
  y50 = 2.5d0*e50*b
  es0 = huge(1.0d0)
  call above_static()

  ! Block 5: soft clay, cyclic (xr = 6 b c / (0.5 c + b gamma), about 100.6, below 24).
  call soft_clay_setup()
  xr = 6.0d0*b*c/(0.5d0*c + b*g)
  cyc = 0.72*pu
  do i = 1, 17
    if (y(i) <= 3.0d0*y50) then
      p = 0.5d0*pu*(y(i)/y50)**(1.0d0/3.0d0)
    else if (y(i) <= 15.0d0*y50) then
      p = cyc + (cyc*z/xr - cyc)*(y(i) - 3.0d0*y50)/(15.0d0*y50 - 3.0d0*y50)
    else
      p = cyc*z/xr
    end if
    write(1, "(1X,20X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do

  ! Blocks 6 and 7: stiff clay above the water table, cyclic with 100 cycles, then with the
  ! initial k (Es0 = k z), static.
  c = 10.0d0
  g = 0.04d0
  e50 = 0.005d0
  k = 20.0d0
  pu = min(3.0d0*c*b + g*b*z + 0.5d0*c*z, 9.0d0*c*b)
  y50 = 2.5d0*e50*b
  stretch = 1.0d0 + 0.6*log10(100.0d0)
  span = y50*(16.0d0 + 9.6*log10(100.0d0))
  do i = 1, 16
    y(i) = (i-1)*span/15.0d0
  end do
  y(17) = 1.25d0*span
  call above_heading()
  do i = 1, 17
    p = min(0.5d0*pu*(y(i)/(y50*stretch))**0.25d0, pu)
    write(1, "(1X,20X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do
  es0 = k*z
  call above_static()
  close(1)
  close(2)

contains

  ! The static curve of the stiff clay above the water table, bounded by the line es0 y.
  subroutine above_static()
    do i = 1, 16
      y(i) = (i-1)*16.0d0*y50/15.0d0
    end do
    y(17) = 1.25d0*16.0d0*y50
    call above_heading()
    do i = 1, 17
      if (y(i) <= 16.0d0*y50) then
        p = 0.5d0*pu*(y(i)/y50)**0.25d0
      else
        p = pu
      end if
      p = min(p, es0*y(i))
      write(1, "(1X,20X,2F20.3)") y(i), p
      write(2, "(1P,2(1X,G15.8))") y(i), p
    end do
  end subroutine

  ! The soft clay of blocks 1 and 5: its values, its default deflections and its heading.
  subroutine soft_clay_setup()
    c = 2.0d0
    g = 0.036d0
    e50 = 0.02d0
    pu = b*c*min(3.0d0 + g*z/c + 0.5d0*z/b, 9.0d0)
    y50 = 2.5d0*e50*b
    y(1) = 0.0d0
    y(2) = 0.008d0*y50
    do i = 1, 12
      y(2+i) = 0.25d0*i*y50
    end do
    y(15) = 8.0d0*y50
    y(16) = 15.0d0*y50
    y(17) = 20.0d0*y50
    write(1, "(/,9X,'DEPTH BELOW GS',6X,'DIAM',9X,'C',9X,'GAMMA',9X,'E50',/,15X,A2,13X,A2,6X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1)") &
        lu, lu, fu, '/', lu, '**', '2', fu, '/', lu, '**', '3  '
    write(1, "(8X,F10.2,6X,F10.3,3X,E10.4,2X,E10.4,1X,E12.4)") z, b, c, g, e50
    write(1, "(/,37X,'Y,',A2,13X,'P,',A3,A1,A2)") lu, fu, '/', lu
    write(2, *) z
  end subroutine

  subroutine above_heading()
    write(1, "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',6X,'GAMMA',7X,'E50',/,16X,A2,12X,A2,5X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,5X,F10.3,3E10.2,E12.4,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)") &
        lu, lu, fu, '/', lu, '**', '2', fu, '/', lu, '**', '2', fu, '/', lu, '**', '3  ', &
        z, b, c, c, g, e50, lu, fu, '/', lu
    write(2, *) z
  end subroutine

  subroutine stiff_heading()
    write(1, "(/,9X,'DEPTH BELOW GS',6X,'DIAM',8X,'C',9X,'CAVG',6X,'GAMMA',8X,'E50',/,15X,A2,13X,A2,5X,2(A3,A1,2A2,A1,2X),A3,A1,2A2,A1,/,9X,F10.2,5X,F10.3,3(1X,E10.2),E12.4)") &
        lu, lu, fu, '/', lu, '**', '2', fu, '/', lu, '**', '2', fu, '/', lu, '**', '3  ', &
        z, b, c, c, g, e50
    write(1, "(/,13X,'AS =',F3.2,5X,'AC =',F3.2,5X,'Y,',A2,13X,'P,',A3,A1,A2)") as, ac, lu, fu, '/', lu
    write(2, *) z
  end subroutine

end program
